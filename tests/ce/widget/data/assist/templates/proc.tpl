process

process begin end process;
